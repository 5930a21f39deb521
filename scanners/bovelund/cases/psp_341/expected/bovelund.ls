Programm:  bovelund.exe

psp zur Basis 2 von 341 bis 561

Test fuer N im Bereich Na bis Ne.

Na =     341   Ne =     561

LMAT      =            F
LMOD      =            F

iST_KZ = 2: Es werden nur psp N untersucht.

Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =   -1     b_end =    1

    N p/t/f/a    x       y       z

Teiler N:
        11      31

     341 f     169       1       0   b =    -1
        11      -4      -1       0
        31     -14      -1       0
     341 T     337     336     337   b =     1
        11       4       5       4
        31       4       5       4


     N_COUNT   =          111

  PRIM_COUNT   =           34

   PSP_COUNT   =            1

  APSP_COUNT   =            1

     T_COUNT   =            0

    NT_COUNT   =            1

         NNT   =          341
