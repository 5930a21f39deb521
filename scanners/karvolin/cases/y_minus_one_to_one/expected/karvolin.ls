Programm: karvolin.exe

y von -1 bis 1: y = 0 entfaellt                                         

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =           9

N_end =           9

Laenge d des Vantorel ist:  1

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  = -1.000000E+00  y_end  =  1.000000E+00

e0_anf =  0.000000E+00  e0_end =  0.000000E+00


Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      2.000000E+00

        9    t   Teiler N:
        3       3

 y =   -1  e0 =    0
        2  8.000000E+00
              1       3
              1       9
 y =    1  e0 =    0
        2  8.000000E+00
              1       3
              1       9


   N_COUNT   =        1

PRIM_COUNT   =        0

 PSP_COUNT   =        0

APSP_COUNT   =        0

   T_COUNT   =        1  von        1

  NT_COUNT   =        1

       NNT   =        0
