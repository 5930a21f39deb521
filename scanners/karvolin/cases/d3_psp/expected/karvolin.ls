Programm: karvolin.exe

d = 3: psp zur Basis 2                                                  

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =         339

N_end =         345

Laenge d des Vantorel ist:  3

iST_KZ = 2: Es werden nur psp N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  =  1.000000E+00  y_end  =  2.000000E+00

e0_anf =  0.000000E+00  e0_end =  1.000000E+00

e1     =  1.000000E+00  e2     =  1.000000E+00

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      1.000000E+00  2.000000E+00  3.000000E+00

      341  psp   Teiler N:
       11      31

 y =    1  e0 =    0  e1 =    1  e2 =    1
        1       2       3  1.000000E+00  2.080000E+02  2.750000E+02
                             -1      11     1      11     0      11
                             -1      31     9      31     4      31
 y =    1  e0 =    1  e1 =    1  e2 =    1
        1       2       3  1.000000E+00  3.390000E+02  3.400000E+02
                             -1      11     2      11     1      11
                             -1      31     2      31     1      31
 y =    2  e0 =    0  e1 =    1  e2 =    1
        1       2       3  1.000000E+00  2.990000E+02  3.000000E+02
                             -1      11    -2      11    -3      11
                             -1      31    11      31    10      31
 y =    2  e0 =    1  e1 =    1  e2 =    1
        1       2       3  3.170000E+02  7.500000E+01  3.170000E+02
                              2      11     2      11     2      11
                             -7      31   -13      31    -7      31


   N_COUNT   =        4

PRIM_COUNT   =        0

 PSP_COUNT   =        1

APSP_COUNT   =        0

   T_COUNT   =        1  von        1

  NT_COUNT   =        1

       NNT   =        0
