Programm: karvolin.exe

negative N                                                              

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =         -15

N_end =          -9

Laenge d des Vantorel ist:  2

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  =  1.000000E+00  y_end  =  1.000000E+00

e0_anf =  1.000000E+00  e0_end =  1.000000E+00

e1     =  0.000000E+00

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      1.000000E+00  1.000000E+00

      -15    t   Teiler N:
        3      -5

 y =    1  e0 =    1  e1 =    0
        1       1  1.000000E+00  1.000000E+00
                     -1       3    -1       3
                     -1       5    -1       5

       -9    t   Teiler N:
        3      -3

 y =    1  e0 =    1  e1 =    0
        1       1  4.000000E+00  5.000000E+00
                     -1       3     1       3
                     -4       9     4       9


   N_COUNT   =        4

PRIM_COUNT   =        2

 PSP_COUNT   =        0

APSP_COUNT   =        0

   T_COUNT   =        2  von        1

  NT_COUNT   =        1

       NNT   =        0
