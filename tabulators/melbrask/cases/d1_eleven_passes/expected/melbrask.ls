Programm: melbrask.exe

Sinus- und Cosinus-Funktion mit
rekursivem Argument a

Sinus und Cosinus, d = 1, von 0 bis 1 in Schritten von 0.1              

Dimension d des Vantorel = 1

Parameter y =  1.0000000D+03

Parameter e: ( e0 )
  -1.000000E+03

Werte a0: ( Anfang, Ende, Delta )
   0.000000E+00  1.000000E+00  1.000000E-01

Ergebnis: a, sin(a), cos(a)
   0.000000E+00
   0.000000E+00
   1.000000E+00
  
   1.000000E-01
   9.983342E-02
   9.950042E-01
  
   2.000000E-01
   1.986693E-01
   9.800666E-01
  
   3.000000E-01
   2.955202E-01
   9.553365E-01
  
   4.000000E-01
   3.894183E-01
   9.210610E-01
  
   5.000000E-01
   4.794255E-01
   8.775826E-01
  
   6.000000E-01
   5.646425E-01
   8.253356E-01
  
   7.000000E-01
   6.442177E-01
   7.648422E-01
  
   8.000000E-01
   7.173561E-01
   6.967067E-01
  
   9.000000E-01
   7.833269E-01
   6.216100E-01
  
   1.000000E+00
   8.414710E-01
   5.403023E-01
  
