Programm: ostravik.exe

Sinh- und Cosh-Funktion mit
rekursivem Argument a

Sinh und Cosh bei -30 und 50                                            

Dimension d des Vantorel = 1

Parameter y = -1.0000000D+03

Parameter e: ( e0 )
   1.000000E+03

Werte a0: ( Anfang, Ende, Delta )
  -3.000000E+01  5.000000E+01  8.000000E+01

Ergebnis: a, sinh(a), cosh(a)
  -3.000000E+01
  -5.343237E+12
   5.343237E+12
  
   5.000000E+01
Sinh nicht korrekt nach 50 Schritten.
   2.592353E+21
Cosh nicht korrekt nach 50 Schritten.
   2.592353E+21
  
