Programm:  bovelund.exe

Quadrate um 225

Test fuer N im Bereich Na bis Ne.

Na =     221   Ne =     229

LMAT      =            F
LMOD      =            F

iST_KZ = 4: Es werden nur quadr. N untersucht.

Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =    1     b_end =    2

    N p/t/f/a    x       y       z

Teiler N:
         3       3       5       5

     225 T     165     136     165   b =     1
        15       0      -1       0
     225 T      81      13      27   b =     2
        15      -6       2       3


     N_COUNT   =            5

  PRIM_COUNT   =            3

   PSP_COUNT   =            0

  APSP_COUNT   =            0

     T_COUNT   =            1

    NT_COUNT   =            1

         NNT   =            0
