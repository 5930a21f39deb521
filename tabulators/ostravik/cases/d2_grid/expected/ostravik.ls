Programm: ostravik.exe

Sinh- und Cosh-Funktion mit
rekursivem Argument a

Sinh und Cosh, d = 2                                                    

Dimension d des Vantorel = 2

Parameter y = -1.5000000D+00

Parameter e: ( e0, e1 )
   2.500000E-01  2.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   5.000000E-01  1.000000E+00  5.000000E-01

Werte a1: ( Anfang, Ende, Delta )
  -5.000000E-01 -5.000000E-01  5.000000E-01

Ergebnis: a, sinh(a), cosh(a)
   5.000000E-01 -5.000000E-01
   5.544316E-01 -1.200106E+00
   1.080123E+00  1.121461E+00
  
   1.000000E+00 -5.000000E-01
   1.230714E+00 -2.098933E+00
   1.480807E+00  2.201986E+00
  
