Programm: karvolin.exe

d = 1: nur prime N, ungenutzte Zeile vor a                              

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =           3

N_end =          11

Laenge d des Vantorel ist:  1

iST_KZ = 0: Es werden nur prime N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  =  1.000000E+00  y_end  =  2.000000E+00

e0_anf =  0.000000E+00  e0_end =  0.000000E+00


Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      2.000000E+00

        3    p   Teiler N:
        3

 y =    1  e0 =    0
        2  2.000000E+00
 y =    2  e0 =    0
        2  2.000000E+00

        5    p   Teiler N:
        5

 y =    1  e0 =    0
        2  2.000000E+00
 y =    2  e0 =    0
        2  2.000000E+00

        7    p   Teiler N:
        7

 y =    1  e0 =    0
        2  2.000000E+00
 y =    2  e0 =    0
        2  2.000000E+00

       11    p   Teiler N:
       11

 y =    1  e0 =    0
        2  2.000000E+00
 y =    2  e0 =    0
        2  2.000000E+00


   N_COUNT   =        5

PRIM_COUNT   =        4
