int dummy_stats() { return 1; }
