Programm: hulmaris.exe

Exponential-Funktion fuer verschiedene n1-Parameter.

Allgemeine Parameter                                                    

Dimension d = 3

Parameter y =  -2.000000E+00

Parameter e: ( e0, e1 )
   5.000000E-01 -3.000000E-01

Werte a_1: ( Anfang, Ende, Delta )
   1.000000E-01  1.000000E-01  1.000000E+00

Werte a0 : ( Anfang, Ende, Delta )
   0.000000E+00  5.000000E+01  5.000000E+01

Werte a1 : ( Anfang, Ende, Delta )
   2.000000E-01  2.000000E-01  1.000000E+00

Ergebnis: a, b=exp(a), c=exp(a)
 a   1.000000D-01  0.000000D+00  2.000000D-01
 c   9.851489D-02  1.000000D+00  1.884659D-01

 a   1.000000D-01  5.000000D+01  2.000000D-01
Ergebnis nicht korrekt nach 100 Schritten.
 c  -3.455088D+18  5.184706D+21 -2.006510D+39

