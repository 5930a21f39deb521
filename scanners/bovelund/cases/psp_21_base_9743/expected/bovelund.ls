Programm:  bovelund.exe

N = 21 psp zur Basis 9743

Test fuer N im Bereich Na bis Ne.

Na =      21   Ne =      21

LMAT      =            F
LMOD      =            F

iST_KZ = 2: Es werden nur psp N untersucht.

Basis psp-Kriterium =         9743

Basis-Zahlen fuer QTV-Matrizen:
b_anf =   -1     b_end =    1

    N p/t/f/a    x       y       z

Teiler N:
         3       7

      21 T       0      19       6   b =    -1
         3       0      -1       0
         7       0       2       1
      21 T       8      13       8   b =     1
         3       1      -1       1
         7      -1       1      -1


     N_COUNT   =            1

  PRIM_COUNT   =            0

   PSP_COUNT   =            1

  APSP_COUNT   =            0

     T_COUNT   =            1

    NT_COUNT   =            1

         NNT   =            0
