/*
 * Runs the shared orientation-r flow with the fendrull texts and series.
 */
#include "tabulators/orientation_r/orientation_r_tabulator.hpp"

int main() { orientation_r::run_tabulator(orientation_r::fendrull); }
