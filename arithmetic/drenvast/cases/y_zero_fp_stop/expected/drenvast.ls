Programm: drenvast.exe

Arithmetische Operationen mit sym. rek. Zahlen
Ordnung n = 1, Orientierung o = s, Grad g = 1

y = 0                                                                   

Ordnung n = 1, Dimension d1 = 3

n1-Parameter y:
   0.000000D+00

n1-Parameter e: ( e0, e1 )
   1.000000D+00  0.000000D+00

a=( a_1, a0, a1 )
   3.000000D-01 -2.000000D-01  7.000000D-01

b=( b_1, b0, b1 )
   1.000000D+00  2.000000D+00  3.000000D+00

a + b
   1.300000D+00  1.800000D+00  3.700000D+00

a - b
  -7.000000D-01 -2.200000D+00 -2.300000D+00

a * a
