Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

Ueberlauf bei a0 = 1.0E200                                              

Dimension d des Vantorel = 1

Parameter y =  1.0000000D+00

Parameter e: ( e0 )
   0.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   1.000000+200  1.000000+200  1.000000E+00

Ergebnis: a, sin(a), cos(a)
   1.000000+200
