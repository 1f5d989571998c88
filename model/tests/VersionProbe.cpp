// A program that only carries a version resource; the version-string tests read its file.
int main()
{
    return 0;
}
