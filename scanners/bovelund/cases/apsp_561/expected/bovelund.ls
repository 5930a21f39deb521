Programm:  bovelund.exe

apsp 561

Test fuer N im Bereich Na bis Ne.

Na =     561   Ne =     561

LMAT      =            F
LMOD      =            F

iST_KZ = 3: Es werden nur apsp N untersucht.

Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =   -1     b_end =    1

    N p/t/f/a    x       y       z

Teiler N:
         3      11      17

     561 a     279       1       0   b =    -1
         3       0      -1       0
        11      -4      -1       0
        17      -7      -1       0
     561 a       0       1       0   b =     1
         3       0      -1       0
        11       0      -1       0
        17       0      -1       0


     N_COUNT   =            1

  PRIM_COUNT   =            0

   PSP_COUNT   =            0

  APSP_COUNT   =            1

     T_COUNT   =            1

    NT_COUNT   =            0

         NNT   =            0
