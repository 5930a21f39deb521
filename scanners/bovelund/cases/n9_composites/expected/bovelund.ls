Programm:  bovelund.exe

N = 9: Teiler 3 und 3

Test fuer N im Bereich Na bis Ne.

Na =       5   Ne =       9

LMAT      =            F
LMOD      =            F

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =    1     b_end =    1

    N p/t/f/a    x       y       z

Teiler N:
         3       3

       9 T       3       1       3   b =     1
         3       0      -1       0


     N_COUNT   =            3

  PRIM_COUNT   =            2

   PSP_COUNT   =            0

  APSP_COUNT   =            0

     T_COUNT   =            1

    NT_COUNT   =            1

         NNT   =            0
