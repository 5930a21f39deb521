Liste eines frueheren Laufs
bleibt unveraendert
