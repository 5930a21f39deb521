Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

Warnungen bei a0 = 30                                                   

Dimension d des Vantorel = 1

Parameter y =  1.0000000D+00

Parameter e: ( e0 )
   0.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   1.000000E+00  3.000000E+01  2.900000E+01

Ergebnis: a, sin(a), cos(a)
   1.000000E+00
   8.414710E-01
   5.403023E-01
  
   3.000000E+01
Sinus nicht korrekt nach 50 Schritten.
  -9.880634E-01
Cosinus nicht korrekt nach 50 Schritten.
   1.542028E-01
  
