Programm:  bovelund.exe

Basis 0 allein

Test fuer N im Bereich Na bis Ne.

Na =       7   Ne =       9

LMAT      =            T
LMOD      =            F


Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =    0     b_end =    0


    N p/t/f/a    x       y       z


Teiler N:
         3       3



     N_COUNT   =            2

  PRIM_COUNT   =            1

   PSP_COUNT   =            0

  APSP_COUNT   =            0

     T_COUNT   =            0

    NT_COUNT   =            0

         NNT   =            9
