Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

Delta = 0 und Ende = Anfang                                             

Dimension d des Vantorel = 1

Parameter y =  1.0000000D+00

Parameter e: ( e0 )
   0.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   1.000000E+00  1.000000E+00  0.000000E+00

Ergebnis: a, sin(a), cos(a)
