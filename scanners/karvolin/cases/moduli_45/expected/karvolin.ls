Programm: karvolin.exe

45 = 3*3*5: Moduln 3, 9, 5                                              

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =          45

N_end =          45

Laenge d des Vantorel ist:  2

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  =  1.000000E+00  y_end  =  1.000000E+00

e0_anf = -1.000000E+00  e0_end =  0.000000E+00

e1     =  2.000000E+00

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      0.000000E+00  1.000000E+00

       45    t   Teiler N:
        3       3       5

 y =    1  e0 =   -1  e1 =    2
        0       1  1.200000E+01  5.000000E+00
                      0       3     1       3
                     -3       9     4       9
                     -2       5     0       5
 y =    1  e0 =    0  e1 =    2
        0       1  0.000000E+00  3.100000E+01
                      0       0    -1       3
                      0       0    -4       9
                      0       0    -1       5


   N_COUNT   =        1

PRIM_COUNT   =        0

 PSP_COUNT   =        0

APSP_COUNT   =        0

   T_COUNT   =        1  von        1

  NT_COUNT   =        1

       NNT   =        0
