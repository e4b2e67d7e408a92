#pragma once
// Paging through numbered cards 1 to cardCount with wrap-around, as the card
// screens of every module do.

// The card after `id` with wrap-around: 1 when id > cardCount - 1, else id + 1.
constexpr int nextCardId(int id, int cardCount)
{
    return id > cardCount - 1 ? 1 : id + 1;
}
// The card before `id` with wrap-around: cardCount when id < 2, else id - 1.
constexpr int prevCardId(int id, int cardCount)
{
    return id < 2 ? cardCount : id - 1;
}
// `id` when it names a card 1 to cardCount, else card 1.
constexpr int validCardId(int id, int cardCount)
{
    return id >= 1 && id <= cardCount ? id : 1;
}
