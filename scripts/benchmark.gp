# ns per key against n, log-log, one line per contender; one panel per key range.
set terminal pngcairo size 1100,450 font ",10"
set multiplot layout 1,2
set logscale xy
set xlabel "n (keys)"
set ylabel "ns per key (refresh subtracted; heap kept at n = 10^7)"
set key top left
set grid
titles = "countingSort std::sort std::stable\\_sort spreadsort"
do for [block=0:1] {
  set title sprintf("random keys, k = %s", block == 0 ? "20" : "65536")
  plot for [c=2:5] datafile index block using 1:c with linespoints title word(titles, c-1)
}
unset multiplot
