Programm: trunvelt.exe

Arithmetische Operationen mit rek. Zahlen
Ordnung n=1, Orientierung o=r, Dim. d=2,3,4

y = 0, d = 2                                                            

Dimension d = 2

Parameter y:
   0.000000D+00

Parameter e: ( e0, e1 )
   1.000000D+00  0.000000D+00

a = ( a0, a1 )
   3.000000D+00  4.000000D+00

b = ( b0, b1 )
  -1.000000D+00  2.000000D+00

a + a = 2 (*) a
   6.000000D+00  8.000000D+00

( 2, 0, ... ) * a
   6.000000D+00  0.000000D+00

a + b
   2.000000D+00  6.000000D+00

a - b
   4.000000D+00  2.000000D+00

a * b
  -1.100000D+01  0.000000D+00

b * a
  -1.100000D+01  0.000000D+00

ma = m(y,e,a)
   3.000000D+00 -4.000000D+00
   0.000000D+00  0.000000D+00

mb = m(y,e,b)
  -1.000000D+00 -2.000000D+00
   0.000000D+00  0.000000D+00

ma * mb
  -3.000000D+00 -6.000000D+00
   0.000000D+00  0.000000D+00

mb * ma
  -3.000000D+00  4.000000D+00
   0.000000D+00  0.000000D+00

mai = ma^(-1), ma*mai=E
iERR =            2
mbi = mb^(-1), mb*mbi=E
iERR =            2
1/a * a = mai * a  ( f/j )
iERR =            2

1/b * b = mbi * b  ( f/j )
iERR =            2

j = ( 1, 0, ... )
   1.000000D+00  0.000000D+00

ai = 1/a * j = mai * j
iERR =            2

aii = 1/ai * a = a
iERR =            2

bi = 1/b *j = mbi * j
iERR =            2

bii = 1/bi * b = b
iERR =            2

1/a * j * a = j
iERR =            2

1/b * a * b = a
iERR =            2

c = sqrt( a )
Divisions-Fehler in n1_sqr(a)
iERR =            2

c = sqrt( b )
Divisions-Fehler in n1_sqr(b)
iERR =            2

