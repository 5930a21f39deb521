Programm: karvolin.exe

d = 4: apsp 561                                                         

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =         561

N_end =         561

Laenge d des Vantorel ist:  4

iST_KZ = 3: Es werden nur apsp N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  =  2.000000E+00  y_end  =  2.000000E+00

e0_anf =  1.000000E+00  e0_end =  1.000000E+00

e1 =       7.0000000000000000  e2 =      -3.0000000000000000  e3 =      11.0000000000000000

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      1.000000E+00  1.000000E+00  0.000000E+00  0.000000E+00

      561 apsp   Teiler N:
        3      11      17

 y =    2  e0 =    1  e1 =    7  e2 =  -3  e3 =   11
        1    1    0    0  9.400000E+01  4.840000E+02  2.730000E+02  3.930000E+02
                            -1       3    -1       3     0       3     0       3
                             5      11     0      11     2      11     3      11
                             8      17    -8      17    -1      17    -2      17


   N_COUNT   =        1

PRIM_COUNT   =        0

 PSP_COUNT   =        0

APSP_COUNT   =        1

   T_COUNT   =        1  von        1

  NT_COUNT   =        1

       NNT   =        0
