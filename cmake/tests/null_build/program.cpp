extern "C" int Listed();
extern "C" int Unlisted();
int main() { return Listed() + Unlisted() > 0 ? 0 : 1; }
