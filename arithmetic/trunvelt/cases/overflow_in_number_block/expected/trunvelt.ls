Programm: trunvelt.exe

Arithmetische Operationen mit rek. Zahlen
Ordnung n=1, Orientierung o=r, Dim. d=2,3,4

Ueberlauf im Produkt ( 2, 0, ... ) * a: y*y = 1e600                     

Dimension d = 3

Parameter y:
   1.000000+300

Parameter e: ( e0, e1, e2 )
   0.000000D+00  1.000000D+00  0.000000D+00

a = ( a0, a1, a2 )
   0.000000D+00  0.000000D+00  1.000000D+00

b = ( b0, b1, b2 )
   1.000000D+00  1.000000D+00  5.000000D-01

a + a = 2 (*) a
   0.000000D+00  0.000000D+00  2.000000D+00

( 2, 0, ... ) * a
