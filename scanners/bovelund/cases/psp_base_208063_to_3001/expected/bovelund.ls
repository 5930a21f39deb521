Programm:  bovelund.exe

psp zur Basis 208063 von 3 bis 3001

Test fuer N im Bereich Na bis Ne.

Na =       3   Ne =    3001

LMAT      =            F
LMOD      =            F

iST_KZ = 2: Es werden nur psp N untersucht.

Basis psp-Kriterium =       208063

Basis-Zahlen fuer QTV-Matrizen:
b_anf =    1     b_end =    1

    N p/t/f/a    x       y       z

Teiler N:
         3       3

       9 T       3       1       3   b =     1
         3       0      -1       0

Teiler N:
         3       3       3

      27 T       9      14       8   b =     1
         3       0       1       1

Teiler N:
         3       3       5

      45 T      20      31      20   b =     1
         3       1      -1       1
         5       0      -1       0

Teiler N:
         3      17

      51 T       0      47      41   b =     1
         3       0       1       1
        17       0       4      -7

Teiler N:
         5      17

      85 T      75      71      75   b =     1
         5       0      -1       0
        17      -7      -3      -7

Teiler N:
         5      29

     145 T     135     131     135   b =     1
         5       0      -1       0
        29      10      14      10

Teiler N:
         3       3      17

     153 T      30      46      30   b =     1
         3       0      -1       0
        17       4       5       4

Teiler N:
         3       3      29

     261 T     146     220     146   b =     1
         3       1      -1       1
        29      -1      12      -1

Teiler N:
        19      19

     361 T      57     267      57   b =     1
        19       0      -1       0

Teiler N:
         3       3       3      17

     459 T     387      68     278   b =     1
         3       0       1       1
        17       4       0      -6

Teiler N:
        17      29

     493 T     278     418     278   b =     1
        17      -6       7      -6
        29      12     -12      12

Teiler N:
         7      79

     553 T      14      22      14   b =     1
         7       0      -1       0
        79     -14     -22     -14

Teiler N:
        19      37

     703 T     436     263     355   b =     1
        19       1       3       6
        37       8      -4      15

Teiler N:
         3       3       5      17

     765 T     380     571     380   b =     1
         3       1      -1       1
        17      -6       7      -6
         5       0      -1       0

Teiler N:
         3       3       5      29

    1305 T      75     766      75   b =     1
         3       0      -1       0
        29      12     -12      12
         5       0      -1       0

Teiler N:
         3       3       3      53

    1431 T     770     657    1203   b =     1
         3       1       0       0
        53      25     -21      16

Teiler N:
         3       3     193

    1737 T      30      46      30   b =     1
         3       0      -1       0
       193     -30     -46     -30

Teiler N:
         5      13      29

    1885 T    1625    1496    1625   b =     1
         5       0      -1       0
        13       0      -1       0
        29      -1      12      -1

Teiler N:
        19     127

    2413 T    2276    1002    2276   b =     1
        19       4       5       4
       127      10      14      10

Teiler N:
         7     397

    2779 T    2372     403    1618   b =     1
         7       1       3      -1
       397      10      -6     -30


     N_COUNT   =         1500

  PRIM_COUNT   =          430

   PSP_COUNT   =           20

  APSP_COUNT   =            5

     T_COUNT   =           15

    NT_COUNT   =           20

         NNT   =         2779
