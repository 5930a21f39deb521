Programm:  bovelund.exe

N = 945 = 3*3*3*5*7

Test fuer N im Bereich Na bis Ne.

Na =     945   Ne =     945

LMAT      =            F
LMOD      =            F

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =   -1     b_end =    1

    N p/t/f/a    x       y       z

Teiler N:
         3       3       3       5       7


     945 T     126     691     510   b =    -1
         3       0      -1       0
         7       0       2       1
         5      -1      -1       0
     945 T      30      46      30   b =     1
         3       0      -1       0
         7      -2       3      -2
         5       0      -1       0


     N_COUNT   =            1

  PRIM_COUNT   =            0

   PSP_COUNT   =            0

  APSP_COUNT   =            0

     T_COUNT   =            1

    NT_COUNT   =            1

         NNT   =            0
