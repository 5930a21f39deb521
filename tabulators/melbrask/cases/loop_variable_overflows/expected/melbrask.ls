Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

Schleifenvariable verlaesst den Gleitkommabereich                       

Dimension d des Vantorel = 2

Parameter y =  1.0000000D+00

Parameter e: ( e0, e1 )
   0.000000E+00  0.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   1.000000+308  1.000000+308  1.000000+308

Werte a1: ( Anfang, Ende, Delta )
   1.000000E+00  0.000000E+00  1.000000E+00

Ergebnis: a, sin(a), cos(a)
