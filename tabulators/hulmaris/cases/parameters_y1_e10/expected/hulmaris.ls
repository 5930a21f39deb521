Programm: hulmaris.exe

Exponential-Funktion fuer verschiedene n1-Parameter.

Sonderparameter y = 1, e = (1, -0): jede Stelle mit a-, b- und c-Zeile; 

Dimension d = 3

Parameter y =   1.000000E+00

Parameter e: ( e0, e1 )
   1.000000E+00  0.000000E+00

Werte a_1: ( Anfang, Ende, Delta )
   0.000000E+00  5.000000E-01  5.000000E-01

Werte a0 : ( Anfang, Ende, Delta )
   0.000000E+00  0.000000E+00  1.000000E+00

Werte a1 : ( Anfang, Ende, Delta )
   0.000000E+00  7.000000E-01  7.000000E-01

Ergebnis: a, b=exp(a), c=exp(a)
 a   0.000000D+00  0.000000D+00  0.000000D+00
 b   0.000000D+00  1.000000D+00  0.000000D+00
 c   0.000000D+00  1.000000D+00  0.000000D+00

 a   0.000000D+00  0.000000D+00  7.000000D-01
 b   0.000000D+00  7.648422D-01  6.442177D-01
 c   0.000000D+00  7.648422D-01  6.442177D-01

 a   5.000000D-01  0.000000D+00  0.000000D+00
 b   4.794255D-01  8.775826D-01  0.000000D+00
 c   4.794255D-01  8.775826D-01  0.000000D+00

 a   5.000000D-01  0.000000D+00  7.000000D-01
 b   4.966733D-01  9.800666D-01  6.953427D-01
 c   4.966733D-01  9.800666D-01  6.953427D-01

