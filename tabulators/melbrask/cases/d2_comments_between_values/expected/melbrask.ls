Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

Titel nach Kommentar- und Leerzeilen, laenger als zweiundsiebzig Zeichen

Dimension d des Vantorel = 2

Parameter y =  2.0000000D+00

Parameter e: ( e0, e1 )
   5.000000E-01 -1.000000E+00

Werte a0: ( Anfang, Ende, Delta )
   0.000000E+00  5.000000E-01  5.000000E-01

Werte a1: ( Anfang, Ende, Delta )
   2.500000E-01 -2.500000E-01 -5.000000E-01

Ergebnis: a, sin(a), cos(a)
   0.000000E+00  2.500000E-01
   2.587927E-03  2.422281E-01
   1.015382E+00 -6.185099E-02
  
   0.000000E+00 -2.500000E-01
  -2.587927E-03 -2.422281E-01
   1.015382E+00 -6.185099E-02
  
   5.000000E-01  2.500000E-01
   4.927806E-01  9.393500E-02
   8.863820E-01 -2.509099E-01
  
   5.000000E-01 -2.500000E-01
   4.893748E-01 -2.012444E-01
   8.904134E-01  1.800559E-01
  
