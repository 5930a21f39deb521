Programm: karvolin.exe

d = 4 mit Matrizen                                                      

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =           9

N_end =           9

Laenge d des Vantorel ist:  4

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = T    Modulo-Matrix = T

y_anf  =  2.000000E+00  y_end  =  2.000000E+00

e0_anf =  1.000000E+00  e0_end =  1.000000E+00

e1 =       0.0000000000000000  e2 =       0.0000000000000000  e3 =       0.0000000000000000

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      1.000000E+00  1.000000E+00  0.000000E+00  0.000000E+00

        9    t   Teiler N:
        3       3

 y =    2  e0 =    1  e1 =    0  e2 =   0  e3 =    0
     0.1000000E+01 0.0000000E+00 0.0000000E+00-0.1000000E+01
     0.2000000E+01 0.2000000E+01 0.0000000E+00 0.0000000E+00
     0.0000000E+00 0.4000000E+01 0.4000000E+01 0.0000000E+00
     0.0000000E+00 0.0000000E+00 0.8000000E+01 0.8000000E+01

    -0.1000000E+01-0.3000000E+01 0.6000000E+01 0.6000000E+01
     0.6000000E+01 0.2000000E+01-0.6000000E+01 0.3000000E+01
    -0.6000000E+01-0.6000000E+01 0.8000000E+01 0.6000000E+01
     0.6000000E+01 0.6000000E+01-0.3000000E+01-0.7000000E+01

        1    1    0    0  5.000000E+00  8.000000E+00  6.000000E+00  3.000000E+00
                             1       3     1       3     0       3     0       3
                             4       9     1       9     3       9    -3       9


   N_COUNT   =        1

PRIM_COUNT   =        0

 PSP_COUNT   =        0

APSP_COUNT   =        0

   T_COUNT   =        1  von        1

  NT_COUNT   =        1

       NNT   =        0
