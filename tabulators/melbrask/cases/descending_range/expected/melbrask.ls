Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

Absteigend von 1 bis 0                                                  

Dimension d des Vantorel = 1

Parameter y =  1.0000000D+00

Parameter e: ( e0 )
   0.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   1.000000E+00  0.000000E+00 -5.000000E-01

Ergebnis: a, sin(a), cos(a)
   1.000000E+00
   8.414710E-01
   5.403023E-01
  
   5.000000E-01
   4.794255E-01
   8.775826E-01
  
   0.000000E+00
   0.000000E+00
   1.000000E+00
  
