Programm: quelmarn.exe

Arithmetische Operationen mit rekursiven Zahlen
Ordnung: n=2, Orientierung: o1=r, o2=r

n2-Elemente werden spaltenweise ausgegeben
z. B. :  a = ( a0, a1 ) als
         a0_0      a1_0
         a0_1      a1_1

Ueberlauf in a / b: det(mb) = 1e200, dessen Determinante 1e400          

Ordnung n=1, Dimension d1 = 2

Ordnung n=2, Dimension d2 = 2

n1-Parameter y:
   1.000000D+00

n1-Parameter e: ( e0, e1 )
   1.000000D+00     0.000000D+00

n2-Parameter yy:
   1.000000D+00
   0.000000D+00

n2-Parameter ee: ( ee0, ee1 )
   1.000000D+00     0.000000D+00
   0.000000D+00     0.000000D+00

a=( a0, a1 )
   1.000000D+00     0.000000D+00
   0.000000D+00     0.000000D+00

b=( b0, b1 )
   1.000000+100     0.000000D+00
   0.000000D+00     0.000000D+00

a + b
   1.000000+100     0.000000D+00
   0.000000D+00     0.000000D+00

a - b
  -1.000000+100     0.000000D+00
   0.000000D+00     0.000000D+00

a * b
   1.000000+100     0.000000D+00
   0.000000D+00     0.000000D+00

b * a
   1.000000+100     0.000000D+00
   0.000000D+00     0.000000D+00

a / b = 1/b * a
