#pragma once

#include "core/analysis/resultrow.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

namespace kavlo {

// Where a rows function hands its rows, one at a time and in order. A front
// end that only writes them out (kavlo-cli's JSON and batch lines) stores
// none; one that keeps them (a page, copying out) collects them.
class TRowSink {
public:
    explicit TRowSink(TRowTexts texts)
        : texts(texts)
    {
    }
    TRowSink(const TRowSink&) = delete;
    TRowSink& operator=(const TRowSink&) = delete;

    virtual void Take(const TResultRow& row) = 0;

    // Whether the rows need the texts people read.
    const TRowTexts texts;

protected:
    ~TRowSink() = default;

private:
    friend class TRowFiller;
    // The row being filled, the same one for every row of every answer, so
    // that its text keeps its room and a batch line allocates nothing.
    TResultRow FNext;
    // The room of the last text value, kept while the row holds another kind.
    std::string FSpareText;
};

// Keeps every row it is given.
class TRowList final : public TRowSink {
public:
    explicit TRowList(TRowTexts texts = rtWithTexts)
        : TRowSink(texts)
    {
    }
    void Take(const TResultRow& row) override { rows.push_back(row); }

    TResultRows rows;
};

// Puts the rows it is given into a list, emptied first.
class TRowCollector final : public TRowSink {
public:
    explicit TRowCollector(TResultRows& rows)
        : TRowSink(rtWithTexts)
        , FRows(rows)
    {
        FRows.clear();
    }
    void Take(const TResultRow& row) override { FRows.push_back(row); }

private:
    TResultRows& FRows;
};

// Fills the rows of one answer in order: each row is handed to the sink when
// the next one begins, the last when the filler ends.
class TRowFiller {
public:
    explicit TRowFiller(TRowSink& sink)
        : FSink(sink)
    {
    }
    // Into a list, for a rows function that answers with one.
    explicit TRowFiller(TResultRows& rows)
        : FCollector(std::in_place, rows)
        , FSink(*FCollector)
    {
    }
    ~TRowFiller()
    {
        if (FPending)
            FSink.Take(FSink.FNext);
    }
    TRowFiller(const TRowFiller&) = delete;
    TRowFiller& operator=(const TRowFiller&) = delete;

    bool WithTexts() const { return FSink.texts == rtWithTexts; }

    // The next row with its caption, key and value, its text empty. The row
    // is the sink's until the next Add: fill it before asking for another.
    template <typename Value>
    [[gnu::always_inline]] TResultRow& Add(
        const Message& caption, std::string_view key, Value&& value, TRowAudience audience = raEveryone)
    {
        TResultRow& row = Begin(caption, key, audience);
        if (auto* text = std::get_if<std::string>(&row.value))
            FSink.FSpareText = std::move(*text);
        row.value = std::forward<Value>(value);
        return row;
    }

    // The next row with a text value, written into the room of the last one.
    TResultRow& AddText(
        const Message& caption, std::string_view key, std::string_view text, TRowAudience audience = raEveryone)
    {
        TResultRow& row = Begin(caption, key, audience);
        if (!std::holds_alternative<std::string>(row.value))
            row.value = std::move(FSink.FSpareText);
        std::get<std::string>(row.value).assign(text);
        return row;
    }

private:
    [[gnu::always_inline]] TResultRow& Begin(const Message& caption, std::string_view key, TRowAudience audience)
    {
        TResultRow& row = FSink.FNext;
        if (FPending)
            FSink.Take(row);
        FPending = true;
        row.caption = caption;
        row.key = key;
        // Most rows have none of these: a look is cheaper than the stores.
        if (!row.column.id.empty())
            row.column = {};
        if (!row.unit.id.empty())
            row.unit = {};
        if (!row.group.id.empty())
            row.group = {};
        row.audience = audience;
        row.text.clear();
        return row;
    }

    std::optional<TRowCollector> FCollector;
    TRowSink& FSink;
    bool FPending = false;
};

} // namespace kavlo
