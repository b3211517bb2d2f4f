#include <cstdio>

int main()
{
    std::puts("ziru 2.3");
    return 0;
}
