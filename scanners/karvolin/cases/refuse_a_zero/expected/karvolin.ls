Vantorel a ist Null.
