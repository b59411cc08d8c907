// Zelvora: the touch-screen jukebox. Start-up lives in the application frame.
int main() { return 0; }
