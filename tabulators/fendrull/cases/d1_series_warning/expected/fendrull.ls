Programm: fendrull.exe

Exponentialfunktion mit
rekursivem Argument a

Exponentialfunktion bei 1 und 50                                        

Dimension d des Vantorel = 1

Parameter y =  1.0000000D+00

Parameter e: ( e0 )
   0.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   1.000000E+00  5.000000E+01  4.900000E+01

Ergebnis a : ( c0 )
   1.000000E+00
   2.718282E+00
  
Ergebnis nicht korrekt nach 100 Schritten.
   5.000000E+01
   5.184706E+21
  
