Programm: fendrull.exe

Exponentialfunktion mit
rekursivem Argument a

Exponentialfunktion, d = 2                                              

Dimension d des Vantorel = 2

Parameter y =  3.0000000D+00

Parameter e: ( e0, e1 )
  -1.000000E+00  5.000000E-01

Werte a0: ( Anfang, Ende, Delta )
   0.000000E+00  5.000000E-01  5.000000E-01

Werte a1: ( Anfang, Ende, Delta )
   1.000000E+00  1.000000E+00  1.000000E+00

Ergebnis a : ( c0, c1 )
   0.000000E+00  1.000000E+00
   1.400207E+00  8.072466E-01
  
   5.000000E-01  1.000000E+00
   2.788451E+00  2.812155E+00
  
