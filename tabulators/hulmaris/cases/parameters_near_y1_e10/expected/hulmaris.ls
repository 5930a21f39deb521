Programm: hulmaris.exe

Exponential-Funktion fuer verschiedene n1-Parameter.

Fast Sonderparameter                                                    

Dimension d = 3

Parameter y =   1.000000E+00

Parameter e: ( e0, e1 )
   1.000000E+00  1.000000-300

Werte a_1: ( Anfang, Ende, Delta )
   3.000000E-01  3.000000E-01  1.000000E+00

Werte a0 : ( Anfang, Ende, Delta )
  -2.000000E-01 -2.000000E-01  1.000000E+00

Werte a1 : ( Anfang, Ende, Delta )
   7.000000E-01  7.000000E-01  1.000000E+00

Ergebnis: a, b=exp(a), c=exp(a)
 a   3.000000D-01 -2.000000D-01  7.000000D-01
 c   2.391216D-01  7.541010D-01  5.579504D-01

