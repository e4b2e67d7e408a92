/*
 * Converts colours between "#rrggbb" text and channels from 0 to 1, and mixes and weighs them in
 * that range.
 */
#include "tools/packgen/Rgb.h"

namespace packgen {

namespace {

int hexDigit(char c)
{
    // Gives -1 for a character that is no hex digit; parse() relies on the negative value.
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

bool Rgb::parse(const std::string& text, Rgb& out)
{
    if (text.size() != 7 || text[0] != '#')
        return false;
    int channels[3];
    for (int i = 0; i < 3; ++i) {
        const int high = hexDigit(text[1 + 2 * i]);
        const int low = hexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0)
            return false;
        // "#ff8000" gives 255, 128 and 0, which become 1.0, about 0.502 and 0.0.
        channels[i] = high * 16 + low;
    }
    out = Rgb{channels[0] / 255.0, channels[1] / 255.0, channels[2] / 255.0};
    return true;
}

Rgb Rgb::lighter(double amount) const
{
    // Each channel moves by a share of its distance to 1, so 0.2 with amount 0.5 becomes 0.6.
    return Rgb{r + (1.0 - r) * amount, g + (1.0 - g) * amount, b + (1.0 - b) * amount};
}

Rgb Rgb::darker(double amount) const
{
    return Rgb{r * (1.0 - amount), g * (1.0 - amount), b * (1.0 - amount)};
}

double Rgb::luminance() const
{
    // The weights add up to 1, so white gives 1; green counts most.
    return 0.299 * r + 0.587 * g + 0.114 * b;
}

}  // namespace packgen
