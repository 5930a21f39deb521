Programm: hulmaris.exe

Exponential-Funktion fuer verschiedene n1-Parameter.

e0 = 0                                                                  

Dimension d = 3

Parameter y =   1.000000E+00

Parameter e: ( e0, e1 )
   0.000000E+00  5.000000E-01

Werte a_1: ( Anfang, Ende, Delta )
   5.000000E-01  5.000000E-01  1.000000E+00

Werte a0 : ( Anfang, Ende, Delta )
   0.000000E+00  0.000000E+00  1.000000E+00

Werte a1 : ( Anfang, Ende, Delta )
   0.000000E+00  0.000000E+00  1.000000E+00

Ergebnis: a, b=exp(a), c=exp(a)
 a   5.000000D-01  0.000000D+00  0.000000D+00
