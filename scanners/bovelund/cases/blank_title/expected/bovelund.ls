Programm:  bovelund.exe

 

Test fuer N im Bereich Na bis Ne.

Na =       3   Ne =       3

LMAT      =            F
LMOD      =            F

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =    1     b_end =    1

    N p/t/f/a    x       y       z


     N_COUNT   =            1

  PRIM_COUNT   =            1

   PSP_COUNT   =            0

  APSP_COUNT   =            0

     T_COUNT   =            0

    NT_COUNT   =            0

         NNT   =            0
