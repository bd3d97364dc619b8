extern const unsigned int kListedExports_size;
extern "C" int Unlisted() { return int(kListedExports_size); }
