Programm:  tirsange.exe

N = 8388609 = 2^23 + 1

Test fuer N im Bereich Na bis Ne.

Na = 8388609   Ne = 8388609

LMAT      =            F
LMOD      =            T

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =            2

Basis-Zahlen fuer QTV-Matrizen:
b_anf =    0     b_end =    0

    N p/t/f/a    x       y       z

Teiler N:
         3 2796203

 8388609 T       0       0       0   b =     0
         3       0       0       0
   2796203       0       0       0
     0.0000000E+00 0.0000000E+00 0.0000000E+00
     0.0000000E+00 0.0000000E+00 0.0000000E+00
     0.0000000E+00 0.0000000E+00 0.0000000E+00


     N_COUNT   =            1

  PRIM_COUNT   =            0

   PSP_COUNT   =            0

  APSP_COUNT   =            0

     T_COUNT   =            0

    NT_COUNT   =            1

         NNT   =      8388609
