Programm: fendrull.exe

Exponentialfunktion mit
rekursivem Argument a

Exponentialfunktion, d = 3                                              

Dimension d des Vantorel = 3

Parameter y = -1.5000000D+00

Parameter e: ( e0, e1, e2 )
   5.000000E-01  2.500000E-01 -1.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   2.500000E-01  2.500000E-01  1.000000E+00

Werte a1: ( Anfang, Ende, Delta )
   5.000000E-01  0.000000E+00 -5.000000E-01

Werte a2: ( Anfang, Ende, Delta )
  -2.500000E-01 -2.500000E-01  1.000000E+00

Ergebnis a : ( c0, c1, c2 )
   2.500000E-01  5.000000E-01 -2.500000E-01
   1.334398E+00  3.151774E-01 -4.623881E-01
  
   2.500000E-01  0.000000E+00 -2.500000E-01
   1.264309E+00  3.852533E-02 -3.523172E-01
  
