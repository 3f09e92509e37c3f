// A catalogue of numbered picture families: each family turns an index (and
// for some a second index and a variant letter) into a file name through a
// printf-style pattern. Two lists of seven families: thumbnails and pictures.
#pragma once

#include <string>
#include <vector>

class KXItems {
public:
    KXItems(int indexFirst, int count, std::string pattern);
    KXItems(int indexFirst, int count, std::string pattern, std::string firstPrefix,
            std::string secondPrefix);
    KXItems(int indexFirst, int count, std::string pattern, std::string firstPrefix, std::string secondPrefix,
            int middleIndexFirst, int middleIndexLast);

    int getCount() const { return count_; }
    int getIndexFirst() const { return indexFirst_; }
    int getIndexLast() const { return indexFirst_ + count_ - 1; }
    int getMiddleIndexFirst() const { return middleFirst_; }
    int getMiddleIndexLast() const { return middleLast_; }
    bool isMiddleIndexable() const;
    // The first prefix when the flag is set, else the second. "" when the
    // pattern does not take these arguments. At most 99 characters.
    std::string getFileName(int index, bool flag) const;
    std::string getFileName(int index, int middleIndex, bool flag) const;

private:
    std::string format(const std::string& prefix, const std::vector<int>& numbers) const;

    int count_;
    int indexFirst_;
    int middleFirst_ = -1, middleLast_ = -1;
    std::string pattern_;
    std::string secondPrefix_;
    std::string firstPrefix_;
};

class KXResources {
public:
    static KXResources* shareResouces();
    // Destroys the catalogue; the next shareResouces makes a fresh one.
    static void clearResources();
    virtual ~KXResources() = default;

    const std::vector<KXItems>& thumbnails() const { return thumbnails_; }
    const std::vector<KXItems>& pictures() const { return pictures_; }

private:
    KXResources() { init(); }
    void init();

    std::vector<KXItems> thumbnails_;
    std::vector<KXItems> pictures_;
};
