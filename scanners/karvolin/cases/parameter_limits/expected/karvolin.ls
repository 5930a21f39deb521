Programm: karvolin.exe

Grenzen von y, e0 und IBASIS                                            

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =          -3

N_end =          15

Laenge d des Vantorel ist:  2

iST_KZ = 2: Es werden nur psp N untersucht.

Basis psp-Kriterium =***

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  = -3.355443E+07  y_end  = -3.355443E+07

e0_anf = -8.019000E+03  e0_end = -8.019000E+03

e1     =  8.019000E+03

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      3.000000E+00 -1.000000E+00

       15  psp   Teiler N:
        3       5

 y = ****  e0 = ****  e1 = 8019
        3      -1  9.000000E+00  3.000000E+00
                      0       3     0       3
                      1       5     2       5


   N_COUNT   =       10

PRIM_COUNT   =        8

 PSP_COUNT   =        1

APSP_COUNT   =        0

   T_COUNT   =        1  von        1

  NT_COUNT   =        1

       NNT   =        0
