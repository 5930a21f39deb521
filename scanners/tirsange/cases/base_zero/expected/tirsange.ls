Programm:  tirsange.exe

Basis 0 allein

Test fuer N im Bereich Na bis Ne.

Na =       3   Ne =       9

LMAT      =            T
LMOD      =            F


Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =    0     b_end =    0


    N p/t/f/a    x       y       z

       3 p       0       1       0   b =     0

       5 p       1       0       0   b =     0

       7 p       4       2       0   b =     0

Teiler N:
         3       3

       9 T       0       4       3   b =     0
         3       0      -1       0


     N_COUNT   =            4

  PRIM_COUNT   =            3

   PSP_COUNT   =            0

  APSP_COUNT   =            0

     T_COUNT   =            1

    NT_COUNT   =            1

         NNT   =            7
