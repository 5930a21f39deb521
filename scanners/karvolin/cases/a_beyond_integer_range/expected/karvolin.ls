Programm: karvolin.exe

a0 jenseits des Ganzzahlbereichs                                        

Testen Zahlen N im Bereich N_anf bis N_end:

N_anf =           9

N_end =           9

Laenge d des Vantorel ist:  2

iST_KZ = 1: Es werden alle teilbaren N untersucht.

Basis psp-Kriterium =  2

Drucken: Vantorel-Matrix = F    Modulo-Matrix = F

y_anf  =  1.000000E+00  y_end  =  1.000000E+00

e0_anf =  0.000000E+00  e0_end =  0.000000E+00

e1     =  0.000000E+00

Koeffizienten Vantorel a: ( a0, a1, a2, ... )
      3.000000E+09  1.000000E+00

