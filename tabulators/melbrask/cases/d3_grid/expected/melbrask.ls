Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

d = 3                                                                   

Dimension d des Vantorel = 3

Parameter y =  5.0000000D-01

Parameter e: ( e0, e1, e2 )
   1.000000E+00  1.000000E+00  1.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   5.000000E-01  5.000000E-01  1.000000E+00

Werte a1: ( Anfang, Ende, Delta )
   0.000000E+00  2.000000E-01  2.000000E-01

Werte a2: ( Anfang, Ende, Delta )
   1.000000E-01  1.000000E-01  1.000000E+00

Ergebnis: a, sin(a), cos(a)
   5.000000E-01  0.000000E+00  1.000000E-01
   4.781988E-01  0.000000E+00  9.841443E-02
   8.727767E-01  0.000000E+00 -1.231341E-02
  
   5.000000E-01  2.000000E-01  1.000000E-01
   4.835876E-01  1.941442E-01  9.845276E-02
   8.918729E-01 -3.933328E-02 -1.233124E-02
  
